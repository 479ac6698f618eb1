#pragma once

namespace velmoran {

/// Leads to the chapter map of the stage that drops compound item `index` (from 1) of the last compound, where the
/// map shows the compound's materials. A stage that is not open says so, and a kind of stage without a map does
/// nothing.
void findCompoundMaterial(int index);

}  // namespace velmoran
