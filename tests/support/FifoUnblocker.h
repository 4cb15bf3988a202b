#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace testing_support {

// Once a reader has waited on the FIFO at `path` for a while, opens and
// closes its writing end over and over, so that the reader sees the end of
// the file: a reader that should never have waited then fails its test
// instead of hanging the whole binary.
class FifoUnblocker {
public:
    explicit FifoUnblocker(const QString& path)
        : thread_([path = QFile::encodeName(path).toStdString()](std::stop_token stop) {
              std::mutex mutex;
              std::condition_variable_any wake;
              std::unique_lock lock(mutex);
              std::chrono::milliseconds patience(3000);
              while (!wake.wait_for(lock, stop, patience, [&] { return stop.stop_requested(); })) {
                  if (const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
                      ::close(fd);
                  patience = std::chrono::milliseconds(10);
              }
          })
    {
    }

private:
    std::jthread thread_;
};

}  // namespace testing_support
