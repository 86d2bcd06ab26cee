// Counts the steps given to the progress window while it is in scope: a long task's bar should
// end full.
#pragma once

#include "core/host_services.h"

class Progress_Steps {
public:
    Progress_Steps() : m_kept(*Host()) {
        s_nTotal = 0;
        s_nTaken = 0;
        HOST_SERVICES counting = m_kept;
        counting.pOpenProgress = [](const char*, int nSteps) {
            s_nTotal = nSteps;
            s_nTaken = 0;
            return 1;
        };
        counting.pStepProgress = [](int nSteps) { s_nTaken += nSteps; };
        counting.pStepProgressText = [](const char*) { s_nTaken++; };
        Set_Host_Services(&counting);
    }
    ~Progress_Steps() {
        Set_Host_Services(&m_kept);
    }
    // Of the last window opened.
    int Total() const {
        return s_nTotal;
    }
    int Taken() const {
        return s_nTaken;
    }

private:
    HOST_SERVICES m_kept;
    static inline int s_nTotal = 0;
    static inline int s_nTaken = 0;
};
