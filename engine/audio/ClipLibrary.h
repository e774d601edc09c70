#pragma once
// The named clips of the game. The content defines each clip by a name and a generator (a function
// that makes its samples); a clip is made the first time it is asked for and kept for the rest of
// the run, so start-up pays only for the clips a scene actually plays. The library is a
// process-wide service of the outermost runtime (Runtime.h): each run starts with no clip defined,
// and with no runtime nothing can be defined (an error line) or found. prepare() makes clips ahead
// of time on a worker thread (the generators are pure functions of nothing but their own
// settings); a clip asked for while its worker is busy is waited for.
//
// Tracks (long clips such as the music) are defined with `track` set: they are made only when a
// source is given one (on a worker: the source plays it once it is made, see AudioSource.h) and
// kept only while something holds their samples, so a finished track does not stay in memory.
//
// Meant for the main thread; only the generators run elsewhere.
#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipLibrary {
  public:
    using Generator = std::function<ClipSamples()>;

    // Defines (or redefines, dropping what was made) the clip of that name.
    static void define(std::string name, Generator generator, bool track = false);
    static bool has(std::string_view name);
    // Every defined name, in the order of definition.
    static std::vector<std::string> names();

    // The clip of that name with its samples, made now if it was not made yet; an error naming the
    // clip when no clip of that name is defined or its generator made no samples.
    static Result<AudioClip> load(std::string_view name);
    // `clip` with samples: itself when it has them, else the library's clip of its name. Errors as
    // load(); an empty name is an error too ("no clip").
    static Result<AudioClip> resolve(const AudioClip& clip);

    // Gives `clip` the samples of the library's clip of its name when they are made (or held) already,
    // without making or waiting for anything and without allocating; false otherwise.
    static bool fillIfMade(AudioClip& clip);

    // Starts making the named clips (those not made or under way) on one worker thread, in order.
    // Unknown names are skipped here; load() reports them.
    static void prepare(std::span<const std::string> names);
    // Waits for every clip under way.
    static void finishPreparing();

    // Whether the clip of that name has been made (a clip made by prepare() counts once done); for a
    // track, whether its samples are still held or ready.
    static bool isMade(std::string_view name);
    // Whether a worker has the clip of that name in hand or queued, not done yet.
    static bool isUnderWay(std::string_view name);
    // Whether the clip of that name is defined as a track.
    static bool isTrack(std::string_view name);
    // The program is ending (engine/core/Ending.h; a signal asked it to): clips under way are
    // dropped, a wait for one ends at once with an empty clip, and long
    // generators stop early when they see stopRequested(). Safe to call from a signal handler.
    // resumeForTests() undoes it.
    static void requestStop();
    // The program is ending, or (asked by a generator on a worker) the run whose library it makes
    // clips for is ending.
    static bool stopRequested();
    static void resumeForTests();
};

} // namespace engine
