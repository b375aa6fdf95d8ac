// Draws what the desktop's stand-ins for the ad networks, the store and the game services have to show.
#pragma once

#include "platform/per_run.h"
#include "platform/sdk/sandbox/sandbox_presenter.h"
#include "scene/node.h"

#include <deque>

namespace vessimor {

class SandboxSheets : public Component {
public:
    using Closed = std::function<void(bool accepted)>;

    // Also makes itself the sandboxes' screen.
    static SandboxSheets& Build(Node& canvas);
    // While one is open it has the back key to itself.
    static bool IsSheetOpen() { return *m_Instance && !(*m_Instance)->m_Queue.empty(); }

    // A sheet waits for those asked for before it.
    void ShowSheet(SandboxSheet sheet, Closed closed);
    void ShowBanner(bool visible) const { m_Banner->SetActive(visible); }

private:
    struct Request {
        SandboxSheet sheet;
        Closed closed;
    };

    // After every update, so that the key which closes a sheet does not reach the dialog beneath as well.
    void OnAnimate() override;
    void OnDestroy() override;
    void OpenNext();
    void Close(bool accepted);

    static inline PerRun<Ref<SandboxSheets>> m_Instance;
    std::deque<Request> m_Queue; // the first is on the screen
    Ref<Node> m_Sheet;
    Ref<Node> m_Banner;
};

} // namespace vessimor
