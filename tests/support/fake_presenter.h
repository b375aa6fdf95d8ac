// Takes the place of the sandboxes' screen, and of the player in front of it.
#pragma once

#include "platform/sdk/sandbox/sandboxes.h"

#include <utility>

namespace vessimor {

struct FakePresenter final : SandboxPresenter {
    static FakePresenter& Install(SandboxHost& host = CurrentSandboxes().host) {
        host.SetPresenter(std::make_unique<FakePresenter>());
        return static_cast<FakePresenter&>(*host.Presenter());
    }

    void ShowSheet(const SandboxSheet& shown, std::function<void(bool)> closed) override {
        sheet = shown;
        onClosed = std::move(closed);
    }

    void ShowBanner(bool visible) override { bannerVisible = visible; }

    void Close(bool accepted) {
        sheet.reset();
        std::exchange(onClosed, {})(accepted);
    }

    std::optional<SandboxSheet> sheet;
    std::function<void(bool)> onClosed;
    bool bannerVisible = false;
};

} // namespace vessimor
