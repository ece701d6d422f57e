#pragma once
// The wired program in this process (every module installed) with its automation interface on a
// private session bus, for tests that call it from other processes by name. `PrompterType`
// answers the program's questions.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/services.h"
#include "app/single_instance.h"
#include "automation/automation.h"
#include "automation/automation_adaptor.h"
#include "tests/automation/real_program.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

template <class PrompterType = FakePrompter>
class WiredProgramOnBus : public ::testing::Test {
protected:
  WiredProgramOnBus()
      : services(&prompter, &desktop),
        window(services),
        instance(bus.connection(), nullptr, [this](InstanceService* service) {
          adaptor = new AutomationAdaptor(service,
                                          [service](const QString& p) { service->openFile(p); });
        }) {
    installModules(services);
    started = instance.start({}) == SingleInstance::Start::First;
    automation = services.find<Automation>();
    adaptor->setAutomation(automation);
  }

  QString address() const { return bus.address(); }

  TempProgramDir program{TempProgramDir::Empty};
  realprogram::PrivateBus bus;
  PrompterType prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  AutomationAdaptor* adaptor = nullptr;
  Automation* automation = nullptr;
  SingleInstance instance;
  bool started = false;
};
