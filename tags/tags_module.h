#pragma once
// The tag module: dictionary, "Tagi" side tab, quick help, completion list, tag detection on
// every editor, re-edit and tag removal. It publishes its controller (find<TagsController>()).
class Services;

void installTagsModule(Services& services);
