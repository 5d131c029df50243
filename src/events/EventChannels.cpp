#include "events/EventChannels.h"

#include "events/EventTexts.h"
#include "shell/Pref.h"

using namespace EventTexts;

std::optional<qint64> EventChannels::integerOf(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

ChannelIds ChannelIds::of(const QString &account, const QString &terminal)
{
    ChannelIds ids;
    ids.account = account;
    ids.terminal = terminal;
    ids.terminalNumber = EventChannels::integerOf(terminal).value_or(1);
    ids.accountNumber = EventChannels::integerOf(account);
    return ids;
}

ChannelIds ChannelIds::fromSettings()
{
    return of(Pref::getPref(userId, QStringLiteral("0")), Pref::getPref(terminalId, QStringLiteral("0")));
}

QString EventChannels::name(Channel channel, const ChannelIds &ids)
{
    const QString &A = ids.account;
    const QString &T = ids.terminal;
    const QString t = QString::number(ids.terminalNumber);
    switch (channel) {
    case Channel::Announcement: return A;
    case Channel::WaiterAction: return A + waiterAction;
    case Channel::KtoDisplay: return A + ktoDisplay;
    case Channel::OrderEmitted: return A + u'_' + T + orderEmitted;
    case Channel::PermissionChanged: return A + permissionChanged;
    case Channel::TableReserved: return A + u'_' + T + tableReserved;
    case Channel::RelayedOrders:
        return ids.accountNumber ? QString::number(*ids.accountNumber) + relayedOrders + t : QString();
    case Channel::KioskOrder: return A + u'_' + t + kioskOrder;
    case Channel::TotalRefresh: return A + t + totalRefresh;
    case Channel::Diagnosis: return A + t + diagnosis;
    case Channel::Shift: return A + shift;
    case Channel::UpdateApp: return updateApp;
    case Channel::UpdateAppForMe: return updateApp + A;
    case Channel::FileExport: return fileExport + A;
    case Channel::ClusterHead: return A + clusterHeadChannel;
    case Channel::Cashup: return A + cashup + t;
    case Channel::PrefRefresh: return T + prefRefresh;
    case Channel::PrintTerminal: return printTerminal + T;
    }
    return {};
}

QList<ChannelName> EventChannels::listening(const ChannelIds &ids, bool selfKiosk, bool printRelayMaster)
{
    static const Channel kOrder[] = {
        // clang-format off
        Channel::Announcement, Channel::WaiterAction, Channel::KtoDisplay,     Channel::OrderEmitted,
        Channel::PermissionChanged, Channel::TableReserved, Channel::RelayedOrders, Channel::KioskOrder,
        Channel::TotalRefresh, Channel::Diagnosis,    Channel::Shift,          Channel::UpdateApp,
        Channel::UpdateAppForMe, Channel::FileExport, Channel::ClusterHead,    Channel::Cashup,
        // clang-format on
        Channel::PrefRefresh,
    };
    QList<ChannelName> out;
    for (Channel c : kOrder) {
        if (c == Channel::WaiterAction && selfKiosk) continue;
        const QString n = name(c, ids);
        if (n.isEmpty() && c == Channel::RelayedOrders) continue;  // needs an integer account
        out.append({c, n});
    }
    if (printRelayMaster) out.append({Channel::PrintTerminal, name(Channel::PrintTerminal, ids)});
    return out;
}

QString EventChannels::clusterHeadAnnouncement() { return Pref::getPref(userId, QString()) + clusterHeadChannel; }

QString EventChannels::cashupRequest(const QString &targetTerminal)
{
    return Pref::getPref(userId, QString()) + cashup + targetTerminal;
}

QString EventChannels::cashupResponse()
{
    return Pref::getPref(userId, QString()) + EventTexts::cashupResponse + QString::number(ChannelIds::fromSettings().terminalNumber);
}

QString EventChannels::diagnosisResponse()
{
    const ChannelIds ids = ChannelIds::fromSettings();
    return ids.account + QString::number(ids.terminalNumber) + EventTexts::diagnosisResponse;
}

QString EventChannels::kioskOrderForMainTerminal()
{
    const qint64 main = integerOf(Pref::getPref(mainTerminal, QStringLiteral("0"))).value_or(0);
    return ChannelIds::fromSettings().account + u'_' + QString::number(main) + kioskOrder;
}
