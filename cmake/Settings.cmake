# The two values that a client sets to suit its devices.

set(ORVANE_SCHEMA_NAMESPACE "http://www.example.com/ver20/XMLSchema"
    CACHE STRING "The xmlns of the XML documents sent to devices")
set(ORVANE_DEVICE_LOG_ID "log.example.com"
    CACHE STRING "The identifier under which a device's log is searched")
