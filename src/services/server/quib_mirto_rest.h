// The transport to the publishing platform's server: one enciphered and signed form post for each request.
#pragma once

#include "core/singleton.h"
#include "scene/event.h"

namespace vessimor {

class QuibMirtoRest : public Singleton<QuibMirtoRest> {
public:
    // Returns once the answer has been delivered. A failure is logged, hides the busy overlay and delivers nothing.
    void post(int id, std::string_view funcName, std::string_view jsonStr) const;

    // What a failed exchange ends with, also when the answer turns out to be unreadable.
    static void ReportFailure(std::string_view reason);

    // The request's id, and the text of its answer.
    Event<int, const std::string&> OnMirtoResponse;
};

} // namespace vessimor
