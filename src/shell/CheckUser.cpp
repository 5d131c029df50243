#include "shell/CheckUser.h"

#include "shell/Pref.h"

bool CheckUser::checkUser()
{
    return Pref::getPrefBool(QStringLiteral("USER_LOGGED")) && Pref::getPrefBool(QStringLiteral("TERMINAL_LOGGED"));
}
