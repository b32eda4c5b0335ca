// The handler std::terminate calls in the deliverables.
//
// The C++ runtime's default handler prints the type of the pending exception
// on standard error before it aborts, and to name that type it carries a whole
// symbol demangler (about 46 KB in every deliverable). A plug-in inside the
// host and the windowed viewer have no standard error anyone reads, so the
// deliverables define the handler themselves: the linker then takes this one
// and leaves the runtime's, and the demangler with it, out. Only the product
// build links this file; the tests keep the runtime's handler and its message.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
