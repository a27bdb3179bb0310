/*
 * Runs the six population writer parts, core to order rules, in this fixed order inside one
 * RunWriter call named WritePopulationRules, and reports the food-share site as its only kept-site
 * use.
 */
#include "rules/national/population_rules.h"

#include "form/main_form.h"
#include "patch/writer_context.h"
#include "rules/national/steps.h"

namespace kelm {

void WritePopulationRules(TMainForm& form) {
  patch::RunWriter(form, "WritePopulationRules", [&](patch::WriterContext& w) {
    national::WriteCore(w, form);
    national::WriteTaxes(w, form);
    national::WriteGrowth(w, form);
    national::WriteLosses(w, form);
    national::WriteScholarBonus(w, form);
    national::WriteOrderRules(w, form);
  });
}

std::vector<patch::KeptSitesUse> PopulationRulesKeptSites(TMainForm& form) { return {national::FoodShareUse(form)}; }

}  // namespace kelm
