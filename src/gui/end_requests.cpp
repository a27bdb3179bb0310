#include "gui/end_requests.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace kelm::gui {
namespace {

#ifndef _WIN32
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// [0] the handler writes, [1] the notifier reads.
int g_wake[2] = {-1, -1};

extern "C" void OnEndSignal(int) {
  const char byte = 1;
  // Only async-signal-safe calls here; a full pipe has a wake-up in it already.
  [[maybe_unused]] const ssize_t n = ::write(g_wake[0], &byte, 1);
}
#endif

}  // namespace

void EndProgram(QWidget& main) {
  // A dismissed dialog leaves the stack of modal windows; one that will not
  // go ends the loop rather than spinning on it.
  for (QWidget* last = nullptr; QWidget* modal = QApplication::activeModalWidget();) {
    if (modal == last) break;
    last = modal;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }
  main.close();
}

EndRequests::EndRequests(QWidget& main) : main_(main) {
#if QT_CONFIG(sessionmanager)
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { EndProgram(main_); });
#endif
#ifndef _WIN32
  if (g_wake[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_wake) != 0) return;
  for (int fd : g_wake) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(g_wake[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    while (::read(g_wake[1], bytes, sizeof bytes) > 0) {
    }
    EndProgram(main_);
  });
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) sigaction(signal, &action, nullptr);
#endif
}

EndRequests::~EndRequests() {
#ifndef _WIN32
  if (!notifier_) return;
  for (int signal : kSignals) std::signal(signal, SIG_DFL);
  delete notifier_;
  for (int& fd : g_wake) {
    ::close(fd);
    fd = -1;
  }
#endif
}

}  // namespace kelm::gui
