#pragma once
class Services;
// Installs every module over the services, in menu order: the file browser, markup insertion,
// configuration, tags, scripts. The main window has filled in its part of the services before.
void installModules(Services& services);
