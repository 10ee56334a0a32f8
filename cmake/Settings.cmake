# The values that a client sets to suit its devices.

set(ORVANE_SCHEMA_NAMESPACE "http://www.example.com/ver20/XMLSchema"
    CACHE STRING "The xmlns of the XML documents sent to devices")
set(ORVANE_COUNTING_SCHEMA_NAMESPACE "http://counting.example.com/ver20/XMLSchema"
    CACHE STRING "The xmlns of counting statistics queries, which devices keep under another host")
set(ORVANE_DEVICE_LOG_ID "log.example.com"
    CACHE STRING "The identifier under which a device's log is searched")
