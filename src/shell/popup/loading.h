// The overlay that holds the player back while the store, the cloud or the server is asked for something.
#pragma once

#include "platform/per_run.h"
#include "scene/node.h"

namespace vessimor {

enum class LoadingType { Circle, Icon };

class Loading : public Component {
public:
    static Loading& Build(Node& canvas);
    // Throws outside the main scene.
    static Loading& Instance() { return **m_Instance; }

    void SetShow(bool show, LoadingType type = LoadingType::Circle);
    bool IsShown() const { return root->IsActive(); }

private:
    static inline PerRun<Ref<Loading>> m_Instance;
    Ref<Node> root;
    Ref<Node> loading1;
    Ref<Node> loading2;
};

} // namespace vessimor
