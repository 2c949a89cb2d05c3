#pragma once
#include <QRandomGenerator>
#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace finvora {

struct Contexto;

/// The tip of the day: one tip at random from "dicas.txt", and the switch that offers it at start.
class frmdica final : public QWidget
{
    Q_OBJECT
public:
    explicit frmdica(Contexto &ctx, QWidget *parent = nullptr);

    /// Reads the tips of a file, one per line, and shows one; false (tips unchanged) when the path
    /// is empty or the file does not exist.
    bool CarregarDicas(const QString &caminho);
    /// As the window does at load: the tips of `caminho`, or the missing-file message in their place.
    void carregarArquivo(const QString &caminho);
    /// "não foi possível encontrar o arquivo de dicas dicas.txt" and the advice to reinstall.
    static QString mensagemSemArquivo();

    const QStringList &dicas() const { return m_dicas; }
    int dicaAtual() const { return m_atual; }  // 1-based; 0 before the first

    QFrame *Picture1;
    QLabel *Label1;
    QLabel *lblTipText;
    QCheckBox *chkdicadia;
    QPushButton *cmdNextTip;
    QPushButton *cmdok;

private:
    void chkdicadia_Click();
    void cmdNextTip_Click();
    void cmdok_Click();
    void escolherDica();
    void mostrarDica();

    Contexto &m_ctx;
    QStringList m_dicas;
    int m_atual = 0;
    QRandomGenerator m_aleatorio;
};

/// Offers the tip of the day at start when the setting "Exibir dica do dia" is 1: shows the window
/// and ticks the menu item. Returns the window shown, or null.
frmdica *VerificarDica(Contexto &ctx, QAction *mnudicadia = nullptr);

} // namespace finvora
