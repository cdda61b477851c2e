#include "repository/creature/npc_trainer_repository.hpp"

namespace zelk {

namespace {

LinkedListSpec trainerList() {
  LinkedListSpec spec;
  spec.list.table = "trainer_spell";
  spec.list.alias = "ts";
  spec.list.briefColumns = {"ts.TrainerId",
                            "ts.SpellId",
                            "ts.MoneyCost",
                            "ts.ReqSkillLine",
                            "ts.ReqLevel",
                            "ds.Name_lang_zhCN as spellName",
                            "ds.NameSubtext_lang_zhCN as spellSubtext"};
  spec.list.joins = {{.table = "zelk.dbc_spell as ds", .left = "ts.SpellId", .right = "ds.ID", .listOnly = true}};
  spec.list.pageOrder = "ts.SpellId";
  spec.linkColumn = "TrainerId";
  spec.pageLinkColumn = "ts.TrainerId";
  return spec;
}

}  // namespace

NpcTrainerRepository::NpcTrainerRepository() : LinkedTableRepository({.table = "trainer_spell"}, trainerList()) {}

NpcTrainerEntity NpcTrainerRepository::createNpcTrainer(std::int64_t trainerId) const {
  NpcTrainerEntity row;
  row.trainerId = trainerId;
  return row;
}

CreatureDefaultTrainerRepository::CreatureDefaultTrainerRepository()
    : TableRepository({.table = "creature_default_trainer", .keyColumn = "CreatureId"}) {}

}  // namespace zelk
