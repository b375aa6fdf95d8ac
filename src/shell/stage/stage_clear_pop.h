// The celebration between a cleared stage and its result.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

// The words that fly together. The events of its clip carry the sounds and, at the end, the flow.
class StageClearCharacter : public Component {
public:
    static StageClearCharacter& Build(Node& parent);

private:
    void BindCues();
    void ClearSound() const;
    void TextOnOff() const;
    void StageClear_Pop() const;

    Ref<Node> m_Words;
    Ref<Node> m_FinalWord;
    Ref<Node> m_Confetti;
};

class StageClearPop : public Pop {
public:
    void Build();
    void Init() override;
    bool IsBusy() const override { return true; }
    void RestoreCharacter();

private:
    void OnDisable() override { RestoreCharacter(); }

    Ref<Node> m_Stand;
    Ref<Node> Character;
};

} // namespace vessimor
