#include "platform/janelas.h"

#include "platform/pausa.h"

namespace finvora {

void Janelas::registrar(const QByteArray &nome, QWidget *janela)
{
    // Closing a window unloads it; Qt deletes it with deleteLater.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    m_janelas[nome] = janela;
    m_ordem.append(janela);
    connect(janela, &QObject::destroyed, this, [this, nome](QObject *o) {
        const auto it = m_janelas.find(nome);
        if (it != m_janelas.end() && (it->second.isNull() || it->second.data() == o))
            m_janelas.erase(it);
        m_ordem.removeIf([o](const QPointer<QWidget> &p) { return p.isNull() || p.data() == o; });
    });
    emit criada(janela, nome);
}

bool Janelas::carregada(const char *nomeClasse) const
{
    const auto it = m_janelas.find(QByteArray(nomeClasse));
    return it != m_janelas.end() && !it->second.isNull();
}

bool Janelas::descarregar(QWidget *janela)
{
    if (!janela)
        return true;
    if (Pausa::emCurso()) {
        // The work that yields may still use it: it goes when the work has ended.
        Pausa::fecharAoFim(janela);
        return true;
    }
    if (!janela->close())
        return false;
    // Forget it now: the object lives until deleteLater runs, but it is no longer loaded.
    for (auto it = m_janelas.begin(); it != m_janelas.end(); ++it) {
        if (it->second.data() == janela) {
            m_janelas.erase(it);
            break;
        }
    }
    m_ordem.removeIf([janela](const QPointer<QWidget> &p) { return p.isNull() || p.data() == janela; });
    if (!janela->testAttribute(Qt::WA_DeleteOnClose))
        janela->deleteLater();
    return true;
}

bool Janelas::descarregarTodas()
{
    const QList<QPointer<QWidget>> ordem = m_ordem;
    for (qsizetype i = ordem.size() - 1; i >= 0; --i) {
        if (ordem[i].isNull())
            continue;
        if (!descarregar(ordem[i].data()))
            return false;
    }
    return true;
}

QList<QWidget *> Janelas::carregadas() const
{
    QList<QWidget *> lista;
    for (const auto &p : m_ordem)
        if (!p.isNull())
            lista << p.data();
    return lista;
}

void Janelas::exibir(QWidget *janela)
{
    janela->show();
    janela->raise();
    janela->activateWindow();
}

} // namespace finvora
