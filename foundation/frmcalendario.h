#pragma once
#include <QWidget>

class QCalendarWidget;

namespace finvora {

struct Contexto;

/// A month calendar for looking up dates; it opens on today every time it is loaded.
class frmcalendario final : public QWidget
{
    Q_OBJECT
public:
    explicit frmcalendario(Contexto &ctx, QWidget *parent = nullptr);
    QCalendarWidget *Calendar1;
};

} // namespace finvora
