/*
 * Keeps the parameter editors of a smart-script line in step with its chosen types and proposes an
 * id while the line is new. Each type listener stores the choice in its observable value, and the
 * refresh methods read that value to configure the matching parameter groups. A change of source
 * type or entry also starts proposeId, which asks the repository in the background and returns to
 * the application's thread to fill the field. The applying_ flag holds proposals back while a
 * record is being loaded.
 */
#include "view_model/scripting/smart_script_detail_view_model.hpp"

#include <array>
#include <vector>

#include "constant/scripting/smart_script_constants.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

constexpr std::array<const char*, 6> kEventParams{"eventParam1", "eventParam2", "eventParam3",
                                                  "eventParam4", "eventParam5", "eventParam6"};
constexpr std::array<const char*, 6> kActionParams{"actionParam1", "actionParam2", "actionParam3",
                                                   "actionParam4", "actionParam5", "actionParam6"};
constexpr std::array<const char*, 4> kTargetParams{"targetParam1", "targetParam2", "targetParam3", "targetParam4"};

// The sixteen parameter columns become groups because their editor kind changes with the type;
// configureGroups later finds them by these same names.
std::vector<FieldOverride> smartScriptControls() {
  std::vector<FieldOverride> out{selectField("sourceType"), selectField("eventType"), selectField("actionType"),
                                 selectField("targetType"), flagField("eventPhaseMask"), flagField("eventFlags")};
  for (const char* f : kEventParams) out.push_back(groupField(f));
  for (const char* f : kActionParams) out.push_back(groupField(f));
  for (const char* f : kTargetParams) out.push_back(groupField(f));
  return out;
}

template <std::size_t N>
void configureGroups(RecordForm<SmartScriptEntity>& form, const std::array<const char*, N>& fields,
                     const SmartParameterGroupConfig& config) {
  // N comes from the name array, so the configuration must offer at least that many entries: six
  // for event and action, four for target.
  for (std::size_t i = 0; i < N; ++i) form.groupController(fields[i]).configure(integerFieldEditorOf(config.params[i]));
}

}  // namespace

SmartScriptDetailViewModel::SmartScriptDetailViewModel()
    : SmartScriptDetailViewModel(ServiceLocator::instance().getShared<SmartScriptRepository>(),
                                 ServiceLocator::instance().getShared<EventBus>()) {}

// The base takes a copy of the repository pointer and is initialised first; only then is the
// parameter moved into repository_. Moving it into the base would leave repository_ null.
SmartScriptDetailViewModel::SmartScriptDetailViewModel(std::shared_ptr<SmartScriptRepository> repository,
                                                       std::shared_ptr<EventBus> bus)
    : DetailViewModel(repository, std::move(bus)), repository_(std::move(repository)), form_(*this, smartScriptControls()) {
  attachListeners();
}

SmartScriptDetailViewModel::~SmartScriptDetailViewModel() { disposeControllers(); }

void SmartScriptDetailViewModel::attachListeners() {
  sourceTypeController().addListener([this] {
    sourceType = sourceTypeController().collect();
    refreshEventEditors();
    if (!applying_) proposeId();
  });
  eventTypeController().addListener([this] {
    // Assigned before the refresh, which reads the observable value and not the controller.
    eventType = eventTypeController().collect();
    refreshEventEditors();
  });
  actionTypeController().addListener([this] {
    actionType = actionTypeController().collect();
    refreshActionEditors();
  });
  targetTypeController().addListener([this] {
    targetType = targetTypeController().collect();
    refreshTargetEditors();
  });
  entryOrGuidController().addListener([this] {
    if (!applying_) proposeId();
  });
}

void SmartScriptDetailViewModel::applyCandidate(const SmartScriptEntity& row) {
  // Loading the form can trigger the source type and entry listeners; the flag stops them from
  // proposing an id for a record that is only being shown.
  applying_ = true;
  form_.apply(row);
  // Taken after the load, so the record's own id does not count as typed by the user.
  proposedIdText_ = idController().editingController().text();
  applying_ = false;
  refreshParamEditors();
}

void SmartScriptDetailViewModel::refreshEventEditors() {
  configureGroups(form_, kEventParams, smartEventParameterConfig(eventType.value()));
}

void SmartScriptDetailViewModel::refreshActionEditors() {
  configureGroups(form_, kActionParams, smartActionParameterConfig(actionType.value()));
}

void SmartScriptDetailViewModel::refreshTargetEditors() {
  configureGroups(form_, kTargetParams, smartTargetParameterConfig(targetType.value()));
}

void SmartScriptDetailViewModel::refreshParamEditors() {
  refreshEventEditors();
  refreshActionEditors();
  refreshTargetEditors();
}

QFuture<void> SmartScriptDetailViewModel::proposeId() {
  Completion completion;
  std::optional<qint64> entry;
  try {
    // An entry that cannot be read as a number leaves the optional empty, which ends in no
    // proposal instead of an error.
    entry = entryOrGuidController().collect();
  } catch (...) {
  }
  // Only a new line of a script that can be named takes a proposal.
  if (storedKey.value() || !record.value() || !entry || loading.value()) {
    completion.succeed();
    return completion.future();
  }
  const qint64 source = sourceTypeController().collect();
  // Each request takes a new ticket, so if the entry changes from 5 to 6 before the first answer
  // arrives, the answer for 5 is dropped.
  const RunCounter::Ticket ticket = proposals_.take();
  // The background task holds its own pointer to the repository and does not touch this object.
  auto repository = repository_;
  runInBackground([repository, entry = *entry, source] {
    return repository->nextSmartScriptId(entry, source);
  }).then(QCoreApplication::instance(), guardedBy(this, [this, ticket, completion](QFuture<std::int64_t> done) {
            try {
              const std::int64_t next = done.result();
              // Compared when the answer arrives, so typing during the query counts too. If the
              // last proposal was 4 and the field now reads 7, the 7 stays.
              const bool typed = idController().editingController().text() != proposedIdText_;
              if (proposals_.isCurrent(ticket) && !storedKey.value() && !typed) {
                // The text is read back after init, so the next proposal may replace this one.
                idController().init(next);
                proposedIdText_ = idController().editingController().text();
              }
            } catch (...) {
              // The id stays as it is; the save reports a clash.
              LoggerUtil::instance().e(std::string("建议脚本 ID 失败: "), std::current_exception());
            }
            // Reached after a failed query as well, so a caller waiting on the future sees
            // completion, not the error.
            completion.succeed();
          }));
  return completion.future();
}

}  // namespace zelk
