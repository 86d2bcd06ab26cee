// What the New Game dialog's files share inside the setup folder.
#pragma once

#define FAME_USER_NAME_SIZE 256

const char* Get_Fan_Loyalty_Word(int nFanSupport);
void Format_Franchise_Value(int nValue, char* szOut, int nSize);  // nValue in thousands
void Format_Payroll(int nPayroll, char* szOut, int nSize);        // nPayroll in thousands
