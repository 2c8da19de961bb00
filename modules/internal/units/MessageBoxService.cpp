/*
 * Holds one process-wide service pointer, null until set, never deleted here.
 */
#include "MessageBoxService.h"

namespace {
IMessageBoxService *g_service = nullptr;
}

namespace MessageBoxes {
IMessageBoxService *service() { return g_service; }
void setService(IMessageBoxService *s) { g_service = s; }
} // namespace MessageBoxes
