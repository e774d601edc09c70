#pragma once
// Custom paints: colours the player buys with cash and puts on the garage's cars. A bought colour
// and each car's chosen colour are remembered in the preference store (the key named like the
// colour's button holds 6676 once bought; the key named like the car holds its colour index). A
// colour goes on the shared material of the car's body mesh, so everything drawn with that
// material shows it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

class CustomPaintPanel : public engine::Component {
    LW_COMPONENT(CustomPaintPanel)

  public:
    static constexpr int32_t BOUGHT = 6676;

    // The garage's car objects, indexed like the catalogue's cars.
    std::vector<engine::Handle<engine::GameObject>> customCars;
    std::vector<glm::vec4> customColors; // index 0 is the default paint
    std::vector<int32_t> paintPrice;
    // The button of each colour; its first two children mark it as still for sale.
    std::vector<engine::Handle<engine::Transform>> paintButton;

    // The colour buttons' listener: buys the colour when it is not owned yet (when the cash is
    // more than its price), then puts it on the shown car and remembers it.
    void SetPaint(int32_t index);
    uint8_t carIndex() const { return _carIndex; }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(customCars);
        v(paintButton);
    }

  protected:
    void start() override;

  private:
    // The body material of car `car` coloured `color` (nothing when the car has no body mesh).
    void applyColor(const engine::GameObject* car, glm::vec4 color) const;
    void hideForSaleMarks(std::size_t index) const;
    uint8_t _carIndex = 0;
};
