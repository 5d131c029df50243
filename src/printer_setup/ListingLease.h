#pragma once
// A status screen's hold on its list controller: the one registered is
// taken as it is; when none is, one is created and registered (it loads its
// lists as it starts) and removed again when the lease ends.
#include "platform/Get.h"

template <class Controller>
class ListingLease {
public:
    ListingLease()
    {
        m_controller = Get::find<Controller>();
        if (m_controller) return;
        m_controller = Get::putReplaceable(new Controller());
        m_created = true;
    }
    ~ListingLease()
    {
        if (m_created && Get::find<Controller>() == m_controller) Get::remove<Controller>();
    }
    ListingLease(const ListingLease &) = delete;
    ListingLease &operator=(const ListingLease &) = delete;

    Controller *get() const { return m_controller; }
    Controller *operator->() const { return m_controller; }
    bool created() const { return m_created; }

private:
    Controller *m_controller = nullptr;
    bool m_created = false;
};
