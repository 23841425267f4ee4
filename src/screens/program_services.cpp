/*
 * Shutdown throws ShutdownRequest, so the stack unwinds.
 */
#include "screens/program_services.h"

namespace kalvor::engine {

void Shutdown() {
  throw ShutdownRequest();
}

}  // namespace kalvor::engine
