// GetInfos: the interface version follows the plug-in's row form (the
// fixed-row catalogue belongs to the older interface). A plug-in that needs
// another answer defines GetInfos itself; this one is then not linked in.
#include "catalogue.h"
#include "exports.h"

PLUGIN_EXPORT intptr_t GetInfos(intptr_t which) {
    return which == 0 ? intptr_t(InterfaceVersionOf(PluginCatalogue().Form)) : 0;
}
