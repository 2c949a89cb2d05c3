/*
 * Shows one month calendar in the Brazilian locale, set by the constructor to the current day of
 * the program's clock.
 */
#include "foundation/frmcalendario.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

#include "core/datas.h"
#include "foundation/contexto.h"

namespace finvora {

frmcalendario::frmcalendario(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmcalendario"));
    setWindowTitle(QStringLiteral("Calendário"));
    auto *layout = new QVBoxLayout(this);
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setLocale(localeBR());
    Calendar1->setGridVisible(true);
    layout->addWidget(Calendar1);
    // Loaded anew on every opening: today again, whatever was picked before.
    const QDate hoje = ctx.relogio.hoje();
    Calendar1->setSelectedDate(hoje);
    // Selecting and paging are separate: this call turns to the month without selecting a day.
    Calendar1->setCurrentPage(hoje.year(), hoje.month());
}

} // namespace finvora
