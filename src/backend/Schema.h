#pragma once

namespace Vorlan::Backend {

class Database;

/// Makes the backend's tables when they are missing.
void CreateSchema(Database& db);

} // namespace Vorlan::Backend
