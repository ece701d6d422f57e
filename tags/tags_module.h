#pragma once
// The tag module: dictionary, "Tagi" side tab, quick help, completion list, tag detection on
// every editor, re-edit and tag removal.
class MainWindow;
class TagsController;

void installTagsModule(MainWindow& window);
// The module's controller in a window it was installed into; nullptr otherwise.
TagsController* tagsController(const MainWindow& window);
