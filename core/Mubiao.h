#pragma once
#include <memory>
#include <vector>

class Shuxing;
class Fanhuishuju;

// The other party of an event on the effect bus: the other unit and the event's result
// records (in a damage event, the damage record itself). Either part may be absent. The
// bus hands the same list to every source, and a source may change its records in
// place, so the list is borrowed for the call, never copied.
struct Mubiao {
    std::shared_ptr<Shuxing> Danwei;
    std::vector<Fanhuishuju>* Jieguo = nullptr;
};
