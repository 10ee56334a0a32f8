// Where pointers are 32 bits, the platform's records have the layouts that the real libraries take.

#include <cstddef>

#include "Orvane/Orvane.h"
#include "QorNetSDK/QorNetSDK.h"
#include "QorNetUtils/QorNetUtils.h"

static_assert(sizeof(void*) == 4);

static_assert(sizeof(tagTRV_SDK_XML_CONFIG_INPUT) == 56);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_INPUT, requestLine) == 4);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_INPUT, requestLineLength) == 8);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_INPUT, body) == 12);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_INPUT, bodyLength) == 16);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_INPUT, receiveTimeoutMs) == 20);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_INPUT, flag) == 24);

static_assert(sizeof(tagTRV_SDK_XML_CONFIG_OUTPUT) == 56);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_OUTPUT, replyBuffer) == 4);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_OUTPUT, replyBufferSize) == 8);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_OUTPUT, replyLength) == 12);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_OUTPUT, statusBuffer) == 16);
static_assert(offsetof(tagTRV_SDK_XML_CONFIG_OUTPUT, statusBufferSize) == 20);

static_assert(sizeof(tagTRV_SDK_STD_ABILITY) == 60);
static_assert(offsetof(tagTRV_SDK_STD_ABILITY, conditionSize) == 4);
static_assert(offsetof(tagTRV_SDK_STD_ABILITY, replyBuffer) == 8);
static_assert(offsetof(tagTRV_SDK_STD_ABILITY, replyBufferSize) == 12);

static_assert(sizeof(tagTRV_SDK_STD_CONFIG) == 64);
static_assert(offsetof(tagTRV_SDK_STD_CONFIG, replyBuffer) == 32);
static_assert(offsetof(tagTRV_SDK_STD_CONFIG, replyBufferSize) == 36);
static_assert(offsetof(tagTRV_SDK_STD_CONFIG, replyAsText) == 40);

static_assert(sizeof(NET_HTTPCLIENT_EXCHANGE) == 36);
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, urlLength) == 4);
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, reply) == 8);
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, replyLength) == 12);
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, reserved) == 16);

static_assert(sizeof(NET_HTTPCLIENT_EXCHANGE) == 36);
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, urlLength) == 4);
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, reply) == 8);
static_assert(offsetof(NET_HTTPCLIENT_EXCHANGE, replyLength) == 12);
