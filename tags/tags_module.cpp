/*
 * Creates the tags controller as a child of services and publishes it, along with a TagNames
 * source that reads the controller's dictionary tags. It registers loadTagList as the tag-list
 * start-up step and attaches the controller to editors created later and to those already open.
 * The tag pairs module installs last.
 */
#include "tags/tags_module.h"

#include <Qsci/qsciscintilla.h>

#include "app/services.h"
#include "app/tag_names.h"
#include "app/workspace.h"
#include "tags/tag_pairs_module.h"
#include "tags/tags_controller.h"

void installTagsModule(Services& services) {
  auto* controller = new TagsController(services);
  controller->setObjectName(QStringLiteral("tagsController"));
  services.provide<TagsController>(controller);
  services.provide<TagNames>(
      new TagNames([controller] { return controller->dictionary().tags(); }, controller));
  services.setStartupStep(StartupStep::TagList, [controller] { controller->loadTagList(); });
  Workspace& workspace = services.workspace();
  QObject::connect(&workspace, &Workspace::editorCreated, controller,
                   &TagsController::attachEditor);
  // Editors that exist already.
  for (int i = 0; i < workspace.count(); ++i) controller->attachEditor(workspace.editor(i));
  installTagPairsModule(services);
}
