/*
 * Keeps test mode as one global flag and handler; Unanswered reports only while a handler is set,
 * and Deactivate clears both.
 */
#include "framework/Seams.h"

namespace fw {

namespace {
bool active = false;
std::function<void(const QString&)> handler;
}  // namespace

void Seams::Activate(std::function<void(const QString&)> onUnanswered) {
  active = true;
  handler = std::move(onUnanswered);
}
void Seams::Deactivate() {
  active = false;
  handler = nullptr;
}
bool Seams::Active() { return active; }
void Seams::Unanswered(const QString& what) {
  if (handler) handler(what);
}

}  // namespace fw
