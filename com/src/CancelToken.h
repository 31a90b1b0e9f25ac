#pragma once

#include <atomic>
#include <memory>

namespace com {

// The cancel request of one upload. Copies share one flag: the command that owns
// the upload keeps a copy, the thread that wants to stop it cancels another.
// Cancelling is the only operation meant for a second thread.
class CancelToken {
public:
    CancelToken() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}

    void cancel() const { m_flag->store(true, std::memory_order_release); }
    bool cancelled() const { return m_flag->load(std::memory_order_acquire); }
    bool same_as(const CancelToken& other) const { return m_flag == other.m_flag; }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

} // namespace com
