#include "platform/sdk/sandbox/sandbox.h"

#include "platform/files.h"
#include "platform/log.h"

#include <fstream>

namespace vessimor {

void SandboxHost::CallLater(int steps, std::function<void()> call) {
    m_Calls.emplace(m_Step + std::max(steps, 1), std::move(call));
}

void SandboxHost::EndStep() {
    while (!m_Calls.empty() && m_Calls.begin()->first <= m_Step) {
        try {
            m_Calls.extract(m_Calls.begin()).mapped()();
        } catch (const std::exception& error) {
            ReportFault("in the answer to an SDK call: {}", error.what());
        }
    }
    ++m_Step;
}

std::optional<std::string> SandboxHost::Read(const std::string& name) const {
    if (!m_DataFolder.empty()) {
        return ReadFile(m_DataFolder + "/" + name);
    }
    const auto found = m_MemoryFiles.find(name);
    return found == m_MemoryFiles.end() ? std::nullopt : std::optional(found->second);
}

bool SandboxHost::Write(const std::string& name, const std::string& bytes) {
    if (!m_DataFolder.empty()) {
        return WriteFile(m_DataFolder + "/" + name, bytes);
    }
    m_MemoryFiles[name] = bytes;
    return true;
}

bool SandboxHost::Append(const std::string& name, const std::string& bytes) {
    if (!m_DataFolder.empty()) {
        return (std::ofstream(m_DataFolder + "/" + name, std::ios::app) << bytes << std::flush).good();
    }
    m_MemoryFiles[name] += bytes;
    return true;
}

void Sandbox::Answer(const std::function<void()>& report) const {
    m_Host.CallLater(misbehaviour.answerAfterSteps, report);
    if (misbehaviour.answerTwice) {
        m_Host.CallLater(misbehaviour.answerAfterSteps, report);
    }
}

void Sandbox::ShowSheet(const SandboxSheet& sheet, std::function<void(bool)> closed) const {
    if (misbehaviour.closeEarly || !m_Host.Presenter()) {
        closed(false);
    } else {
        m_Host.Presenter()->ShowSheet(sheet, std::move(closed));
    }
}

} // namespace vessimor
