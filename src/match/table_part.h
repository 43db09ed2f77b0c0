// The base of the table's workers.
#pragma once

#include "engine/core/handle.h"

namespace match {

struct Table;

/// One concern of the table, with the state that it alone changes. The Table owns it, and it reaches the others there.
/// Its delayed calls and timers end with the rack.
class TablePart : public engine::Tracked {
public:
    explicit TablePart(Table& table);

protected:
    Table& table_;
};

}  // namespace match
