#pragma once
// The C table of operations that plug-ins call (plugins/vorna_plugin.h), over one Automation.
class Automation;

namespace plugininterface {

// The object vorna_create_object() hands out from now on; null makes every call fail.
void setAutomation(Automation* automation);

}  // namespace plugininterface
