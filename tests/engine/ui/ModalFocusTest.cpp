// Modal windows' focus: one window keeps the keyboard and pad focus inside it and gives it back;
// of two open at once (an ad card over the rating question) the one drawn on top holds it, whichever
// opened first, and closing both in any order brings the focus back to where it was.
#include "UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ModalFocus.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class ModalFocusTest : public testing_support::UiTest {
  protected:
    ModalFocusTest() {
        makeCanvas("Game");
        sceneButton = button(root(), "SceneButton", {0, -200}, {200, 60})->gameObject();
        events().setSelectedGameObject(sceneButton);
        step();
    }
    static engine::ui::EventSystem& events() { return engine::ui::EventSystem::current(); }
    GameObject* selected() const { return events().currentSelectedGameObject(); }

    GameObject* sceneButton = nullptr;

    struct Window {
        GameObject* root;
        GameObject* first;
    };
    // A closed window on a canvas of `order` with two buttons, the focus to start on the second.
    Window window(const char* name, int order) {
        GameObject* g = GameObject::createUi(name);
        g->addComponent<engine::ui::Canvas>()->sortingOrder = order;
        engine::ui::Canvas* game = canvas;
        canvas = g->getComponent<engine::ui::Canvas>();
        button(g, (std::string(name) + "A").c_str(), {-150, 0}, {200, 60});
        GameObject* b = button(g, (std::string(name) + "B").c_str(), {150, 0}, {200, 60})->gameObject();
        canvas = game;
        g->setActive(false);
        engine::ui::addModalFocus(g, b);
        return {g, b};
    }
};

TEST_F(ModalFocusTest, OneWindowHoldsTheFocusAndGivesItBack) {
    const Window w = window("Question", 700);
    w.root->setActive(true);
    EXPECT_EQ(selected(), w.first);
    events().setSelectedGameObject(sceneButton); // a stray press behind the window
    step();
    EXPECT_EQ(selected(), w.first);
    w.root->setActive(false);
    EXPECT_EQ(selected(), sceneButton);
}

TEST_F(ModalFocusTest, TheWindowOnTopHoldsTheFocusWhicheverOpenedFirst) {
    struct Case {
        const char* name;
        bool cardFirst; // the card opens before the question
        bool cardClosesFirst;
    };
    const Case cases[] = {
        {"card over a question that opens under it, card closed first", true, true},
        {"card over a question that opens under it, question closed first", true, false},
        {"card opening over the question, card closed first", false, true},
        {"card opening over the question, question closed first", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events().setSelectedGameObject(sceneButton);
        // The card's window made first, as the kept ad window is: the question's updates come after.
        const Window card = window("Card", 900);
        const Window question = window("Question", 700);
        if (c.cardFirst) {
            card.root->setActive(true);
            question.root->setActive(true);
        } else {
            question.root->setActive(true);
            card.root->setActive(true);
        }
        step(3);
        EXPECT_EQ(selected(), card.first) << "the card, drawn on top";
        if (c.cardClosesFirst) {
            card.root->setActive(false);
            step(2);
            EXPECT_EQ(selected(), question.first) << "then the question";
            question.root->setActive(false);
        } else {
            question.root->setActive(false);
            step(2);
            EXPECT_EQ(selected(), card.first);
            card.root->setActive(false);
        }
        step();
        EXPECT_EQ(selected(), sceneButton) << "back where it was before both";
        engine::destroyImmediate(question.root);
        engine::destroyImmediate(card.root);
    }
}

} // namespace
