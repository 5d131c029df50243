// How many rows the next query run on this thread finds, where it knows that
// before handing the first: for reserving a list of large records without a
// count query of its own.
#pragma once

#include <cstddef>

namespace objectstore {

// A query whose matches are put in id order reads them all first and tells
// their number; one read straight through tells nothing (count() stays 0).
// Only the first query run inside the scope tells, so queries made from its
// rows' callbacks never do.
class RowsFound {
public:
    RowsFound();
    ~RowsFound();
    RowsFound(const RowsFound &) = delete;
    RowsFound &operator=(const RowsFound &) = delete;

    std::size_t count() const { return m_count; }

private:
    friend class RowsFoundTeller;
    std::size_t m_count = 0;
    RowsFound *m_outer;
};

// The query runner's side: takes the scope waiting on this thread, if any.
class RowsFoundTeller {
public:
    RowsFoundTeller();
    void tell(std::size_t count) const
    {
        if (m_scope)
            m_scope->m_count = count;
    }

private:
    RowsFound *m_scope;
};

}  // namespace objectstore
