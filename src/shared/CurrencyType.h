#pragma once

namespace ClientServerShared {

/// The two currencies. Their names are also the backend's virtual-currency keys.
enum class CurrencyType { Unknown = 0, SC = 1, HC = 2 };

} // namespace ClientServerShared
