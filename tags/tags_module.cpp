#include "tags/tags_module.h"

#include <Qsci/qsciscintilla.h>

#include "app/main_window.h"
#include "tags/tags_controller.h"
#include "app/workspace.h"

void installTagsModule(MainWindow& window) {
  auto* controller = new TagsController(window);
  controller->setObjectName(QStringLiteral("tagsController"));
  window.setStartupStep(StartupStep::TagList, [controller] { controller->loadTagList(); });
  QObject::connect(&window.workspace(), &Workspace::editorCreated, controller,
                   &TagsController::attachEditor);
  // Editors that exist already.
  for (int i = 0; i < window.workspace().count(); ++i)
    controller->attachEditor(window.workspace().editor(i));
}

TagsController* tagsController(const MainWindow& window) {
  return window.findChild<TagsController*>(QStringLiteral("tagsController"),
                                           Qt::FindDirectChildrenOnly);
}
