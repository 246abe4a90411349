/*
 * One factory type for both information dialogs, so test tables can hold the window that each run
 * builds fresh.
 */
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "hakkinda_formu.h"
#include "hata_bildirme_formu.h"

using PencereÜretici = std::function<std::unique_ptr<QDialog>()>;

inline std::unique_ptr<QDialog> Hakkında() { return std::make_unique<HakkındaFormu>(); }
inline std::unique_ptr<QDialog> HataBildirme() { return std::make_unique<HataBildirmeFormu>(); }
