// The social network. The game has no account with it, so nobody is ever logged in and nothing is posted.
#pragma once

#include "core/singleton.h"

namespace vessimor {

class FaceBook_Manager : public Singleton<FaceBook_Manager> {
public:
    bool isLoggedIn() const { return false; }
    // `onLoggedIn` is for a login that succeeded, and so never runs.
    void FBLogin(const Action& /*onLoggedIn*/ = nullptr) const {}
    void FBLogout() const {}
    void ShareLink() const {}

    // The network's own window has covered the game, or gone again.
    static void OnHideUnity(bool isGameShown);
};

} // namespace vessimor
