/*
 * Gives read access to one help row; it keeps the row's address, not a copy, so the row must
 * outlive this object and the references it hands out.
 */
#pragma once

#include "content/master/HomeTables.h"

#include <string>

namespace Sorvanta {

/// One entry of a help page.
class HelpData {
public:
    explicit HelpData(const Excel::HelpMaster::Param& master) : master(&master) {}

    const Excel::HelpMaster::Param* Master() const { return master; }
    int Id() const { return master->id; }
    HelpType Type() const { return master->type; }
    const std::string& Title() const { return master->title; }
    const std::string& Contents() const { return master->contents; }

private:
    const Excel::HelpMaster::Param* master;
};

} // namespace Sorvanta
