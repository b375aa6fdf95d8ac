// The base of the pieces that have a face. They breathe, and blink now and then while at ease.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class CreatureItem : public Item {
public:
    void Init(Board& board, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;

protected:
    static constexpr std::string_view kAtEase = "idle";

    // The last part of a sprite's name. It must be a literal.
    void SetFace(std::string_view face);
    // The pictures face right.
    void FaceLeft(bool left);

    void OnEnable() override;

private:
    Routine Co_Idle();
    void Show(std::string_view face);

    std::string_view m_Face = kAtEase;
};

} // namespace vessimor
