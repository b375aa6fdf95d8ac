// A food truck in the garage, and the cursor that can carry a truck's picture.
#pragma once

#include "data/tables/table_data_manager.h"
#include "platform/per_run.h"
#include "scene/node.h"

namespace vessimor {

class UISprite;

class CarPortTruck : public Component {
public:
    // Adds a truck of that grade, standing on `position`.
    static CarPortTruck& Build(Node& parent, int index, int grade, Vec2 position);

    // Without a row the truck shows nothing.
    void SetInfo(const std::optional<FoodTruckinfo>& info);
    static void UpdateCursor();

    void IdleTruck() const { SetFlag("IDLE_CHK"); }
    void MoveTruck() const { SetFlag("MOVE_CHK"); }
    void StopTruck() const { SetFlag("STOP_CHK"); }

    int Gettruckindex() const { return index; }
    // On the canvas.
    Rect Bounds() const;

    bool m_isFoodTruckMove = false; // the cursor is carrying it

private:
    void SetFlag(std::string_view flag) const;

    Ref<UISprite> m_sprIcon;
    int index = 0;
};

class CursorManager : public Component {
public:
    static inline PerRun<Ref<CursorManager>> instance;

    static CursorManager& Build(Node& parent);

    // The empty name hides the picture.
    static void Set(const std::string& spriteName);
    static void Clear() { Set(""); }
    bool IsCarrying() const;

    void MoveTo(Vec2 pointOnCanvas) const;
    // Puts the carried truck down where the cursor is, unless that is on another truck.
    void CursorReleas() const;

    std::optional<FoodTruckinfo> m_Item;

private:
    Ref<UISprite> mSprite;
};

std::string TruckSprite(int grade);

} // namespace vessimor
