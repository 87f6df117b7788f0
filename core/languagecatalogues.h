#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

// The translation catalogues of the program's texts and of Qt's own, as one
// language needs them: Russian is the language of the sources, English and
// French come from the program's catalogues.  The window and the command
// line both switch languages through it.
class LanguageCatalogues
{
public:
    LanguageCatalogues() = default;
    LanguageCatalogues(const LanguageCatalogues &) = delete;
    LanguageCatalogues &operator=(const LanguageCatalogues &) = delete;

    // Installs the catalogues of "en_US" or "fr_FR", or removes them for
    // "ru_RU"; any other name leaves them as they are.
    void select(const QString &language);

private:
    bool loadCatalogue(const QString &name);
    void selectQtCatalogues(const QString &language);

    QTranslator m_translator;
    // Qt's own texts (dialog and message-box buttons, file dialogs) in the
    // chosen language, from the system's Qt translations.
    std::vector<std::unique_ptr<QTranslator>> m_qtCatalogues;
};
