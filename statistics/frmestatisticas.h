#pragma once
#include <QWidget>

#include "statistics/figurasestatus.h"

class QLabel;
class QPushButton;

namespace finvora {

struct Contexto;

/// Counts and sums of all, pending and concluded entries of a period or a whole table, above the
/// location and size of the data file. The statistics commands fill it.
class frmestatisticas final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmestatisticas)
public:
    explicit frmestatisticas(Contexto &ctx, QWidget *parent = nullptr);
    ~frmestatisticas() override;

    /// Before every run: the run's captions, every value "0".
    void preparar(const QString &titulo, const LegendasEstatus &textos);

    ParesEstatus pares;
    QLabel *lblbdlocal;
    QLabel *lblbdtamanho;
    QPushButton *cmdcancelar;

private:
    void Form_Load();
    void cmdcancelar_Click();

    Contexto &m_ctx;
};

} // namespace finvora
