#pragma once
class MainWindow;
// Fills the main window with the commands, menus, panels and start-up steps of every module.
void installModules(MainWindow& window);
