#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

namespace finvora {

/// The form registry: every window of the program exists at most once. It is created on first
/// use, kept here while loaded, and deleted later (never at once) when unloaded. An unload asked
/// while the program's work yields is carried out once the work has ended (see `Pausa`), so
/// the work never goes on with a window deleted under it.
class Janelas final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The loaded window of that type, or null.
    template <class T> T *achar() const
    {
        const auto it = m_janelas.find(QByteArray(T::staticMetaObject.className()));
        return it == m_janelas.end() ? nullptr : qobject_cast<T *>(it->second.data());
    }
    /// The loaded window of that type, created by `criar` when it is not loaded.
    template <class T, class Criar> T *obter(Criar &&criar)
    {
        if (T *j = achar<T>())
            return j;
        T *nova = criar();
        registrar(QByteArray(T::staticMetaObject.className()), nova);
        return nova;
    }
    /// Loads when needed and makes the window visible.
    template <class T, class Criar> T *mostrar(Criar &&criar)
    {
        T *j = obter<T>(std::forward<Criar>(criar));
        exibir(j);
        return j;
    }
    bool carregada(const char *nomeClasse) const;

    /// Unloads one window (closes it; it is deleted later). False when it refused to close.
    /// Asked from inside a yield of the work, the window is unloaded once the work has ended.
    bool descarregar(QWidget *janela);
    /// Unloads every window, newest first, stopping at the first that refuses. True when all went.
    bool descarregarTodas();
    /// Loaded windows, oldest first.
    QList<QWidget *> carregadas() const;

    /// The main window, which dialogs stay above.
    void definirPrincipal(QWidget *principal) { m_principal = principal; }
    QWidget *principal() const { return m_principal; }

    static void exibir(QWidget *janela);

signals:
    void criada(QWidget *janela, const QByteArray &nomeClasse);

private:
    void registrar(const QByteArray &nome, QWidget *janela);
    std::map<QByteArray, QPointer<QWidget>> m_janelas;
    QList<QPointer<QWidget>> m_ordem;
    QPointer<QWidget> m_principal;
};

} // namespace finvora
