/*
 * Shows the sandboxes' requests as sheets, one at a time, and answers each through its callback. A
 * presenter passes requests from the sandboxes to the component, which keeps them in a queue whose
 * front is the open sheet. Closing a sheet opens the next one before the caller hears the result.
 */
#include "services/sheets/sandbox_sheets.h"

#include "platform/sdk/sandbox/sandboxes.h"
#include "scene/input/input.h"
#include "services/sheets/sheet_view.h"
#include "shell/popup/popup_manager.h"
#include "ui/layout.h"

namespace vessimor {
namespace {

// The sandboxes outlive the scene, so they hold it only by a Ref.
class SheetPresenter final : public SandboxPresenter {
public:
    explicit SheetPresenter(SandboxSheets& sheets) : m_Sheets(sheets) {}

    void ShowSheet(const SandboxSheet& sheet, SandboxSheets::Closed closed) override {
        // Without a scene the request is refused at once, so the caller is not left waiting.
        m_Sheets ? m_Sheets->ShowSheet(sheet, std::move(closed)) : closed(false);
    }

    void ShowBanner(bool visible) override {
        if (m_Sheets) {
            m_Sheets->ShowBanner(visible);
        }
    }

private:
    Ref<SandboxSheets> m_Sheets;
};

} // namespace

SandboxSheets& SandboxSheets::Build(Node& canvas) {
    auto& sheets = AddPanel(canvas, "SandboxSheets", Popup_Manager::kOverlayDepth + 1).GetNode().Add<SandboxSheets>();
    sheets.m_Banner = AddTestBanner(AddPanel(canvas, "SandboxBanner", Popup_Manager::kFirstDepth - 2).GetNode());
    sheets.ShowBanner(false);
    m_Instance = sheets;
    CurrentSandboxes().host.SetPresenter(std::make_unique<SheetPresenter>(sheets));
    return sheets;
}

void SandboxSheets::ShowSheet(SandboxSheet sheet, Closed closed) {
    m_Queue.push_back({std::move(sheet), std::move(closed)});
    // A size of 1 means that nothing was open before; otherwise Close opens this sheet in its
    // turn.
    if (m_Queue.size() == 1) {
        OpenNext();
    }
}

void SandboxSheets::OpenNext() {
    m_Sheet = AddSheet(GetNode(), m_Queue.front().sheet, [this](bool accepted) { Close(accepted); });
}

void SandboxSheets::Close(bool accepted) {
    // The callback is taken out before its request is popped and runs last, when the queue is
    // consistent again. It may therefore ask for another sheet.
    const Closed closed = std::move(m_Queue.front().closed);
    m_Queue.pop_front();
    m_Sheet->SetActive(false);
    m_Sheet->Destroy();
    if (!m_Queue.empty()) {
        OpenNext();
    }
    closed(accepted);
}

void SandboxSheets::OnAnimate() {
    if (!m_Queue.empty() && CurrentInput().KeyWentDown(kBackKey)) {
        // The back key acts like the close button: an ad that has run out still counts as
        // accepted.
        Close(WasWatchedThrough(*m_Sheet));
    }
}

void SandboxSheets::OnDestroy() {
    // Emptying the queue first keeps this loop valid even if a callback touches the queue.
    for (const Request& request : std::exchange(m_Queue, {})) {
        request.closed(false);
    }
}

} // namespace vessimor
