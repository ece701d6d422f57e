#pragma once
class Services;
// Installs every module over the services, in menu order: the file browser, markup insertion,
// configuration, tags, scripts. The main window has filled in its part of the services before.
void installModules(Services& services);
// Fills the automation object's hooks from the modules it cannot reach itself (project,
// quick lists, mega-clipboard, script editor). Part of installModules().
void connectAutomation(Services& services);
